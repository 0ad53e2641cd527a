/*
 * Fills text to a fixed width after trimming it, so outer blanks never count towards length.
 */
#include "setupfile/pad_right.h"

#include "setupfile/text_trim.h"

namespace pelrax {

std::string PadRight(std::string_view text, char fill, std::uint8_t length) {
  std::string padded(TrimBlanks(text));
  if (padded.size() < length) padded.append(length - padded.size(), fill);
  return padded;
}

}  // namespace pelrax
