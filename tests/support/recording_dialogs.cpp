#include "support/recording_dialogs.h"

namespace pelrax::testing {

RecordingDialogs::RecordingDialogs(std::vector<bool> answers, bool otherwise)
    : answers_(answers.begin(), answers.end()), otherwise_(otherwise) {}

void RecordingDialogs::SetAnswers(std::vector<bool> answers, bool otherwise) {
  answers_.assign(answers.begin(), answers.end());
  otherwise_ = otherwise;
}

bool RecordingDialogs::Confirm(std::string_view utf8Question) {
  shown_.push_back({Kind::Question, std::string(utf8Question)});
  if (answers_.empty()) return otherwise_;
  const bool answer = answers_.front();
  answers_.pop_front();
  return answer;
}

void RecordingDialogs::Notify(std::string_view utf8Text) {
  shown_.push_back({Kind::Notice, std::string(utf8Text)});
}

void RecordingDialogs::ShowError(std::string_view utf8Message) {
  shown_.push_back({Kind::Error, std::string(utf8Message)});
}

std::vector<std::string> RecordingDialogs::TextsOf(Kind kind) const {
  std::vector<std::string> texts;
  for (const Shown& shown : shown_) {
    if (shown.kind == kind) texts.push_back(shown.text);
  }
  return texts;
}

}  // namespace pelrax::testing
