/*
 * Plays the user in tests: both kinds of question pass through Answer, which records them and then
 * takes the next scripted reply, while notices and errors are recorded alone.
 */
#include "support/recording_dialogs.h"

namespace pelrax::testing {

RecordingDialogs::RecordingDialogs(std::vector<bool> answers, bool otherwise)
    : answers_(answers.begin(), answers.end()), otherwise_(otherwise) {}

void RecordingDialogs::Record(Kind kind, std::string_view text) {
  shown_.push_back({kind, std::string(text)});
  // Runs after the entry is stored and before Answer picks a reply, so look_ can still change that
  // reply through SetAnswers.
  if (look_) look_(shown_.back());
}

void RecordingDialogs::SetAnswers(std::vector<bool> answers, bool otherwise) {
  answers_.assign(answers.begin(), answers.end());
  otherwise_ = otherwise;
}

bool RecordingDialogs::Confirm(std::string_view utf8Question, std::string_view utf8Details) {
  return Answer(Kind::Question, utf8Question, utf8Details);
}

bool RecordingDialogs::ConfirmWithNoAsDefault(std::string_view utf8Question,
                                              std::string_view utf8Details) {
  return Answer(Kind::QuestionNoByDefault, utf8Question, utf8Details);
}

bool RecordingDialogs::Answer(Kind kind, std::string_view question, std::string_view details) {
  // Kept for questions of both kinds only, so an index here counts questions and not entries of
  // shown_.
  details_.emplace_back(details);
  Record(kind, question);
  if (answers_.empty()) return otherwise_;
  const bool answer = answers_.front();
  answers_.pop_front();
  return answer;
}

void RecordingDialogs::Notify(std::string_view utf8Text) {
  Record(Kind::Notice, utf8Text);
}

void RecordingDialogs::ShowError(std::string_view utf8Message) {
  Record(Kind::Error, utf8Message);
}

std::vector<std::string> RecordingDialogs::TextsOf(Kind kind) const {
  std::vector<std::string> texts;
  for (const Shown& shown : shown_) {
    // An exact match: Questions() leaves out those recorded as QuestionNoByDefault.
    if (shown.kind == kind) texts.push_back(shown.text);
  }
  return texts;
}

}  // namespace pelrax::testing
