#include "platform/table_file.h"

namespace pelrax::platform {

void CreateTableFile(const std::filesystem::path&) {
  // The store creates the file; it takes the folder's inherited access list.
}

}  // namespace pelrax::platform
