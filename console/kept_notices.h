// The notices of the load and the save, kept for the report instead of shown.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "commands/notices.h"

namespace pelrax {

class KeptNotices final : public Notices {
 public:
  void Notify(std::string_view utf8Text) override { texts_.emplace_back(utf8Text); }
  bool Holds(std::string_view text) const {
    return std::find(texts_.begin(), texts_.end(), text) != texts_.end();
  }
  const std::vector<std::string>& Texts() const { return texts_; }

 private:
  std::vector<std::string> texts_;
};

}  // namespace pelrax
