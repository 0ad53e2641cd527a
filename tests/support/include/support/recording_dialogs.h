// A dialogs double: answers the questions from a script and records every
// question, notice and error in the order shown.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/user_dialogs.h"

namespace pelrax::testing {

class RecordingDialogs final : public UserDialogs {
 public:
  // QuestionNoByDefault: a question whose default button is No.
  enum class Kind { Question, QuestionNoByDefault, Notice, Error };
  struct Shown {
    Kind kind;
    std::string text;  // UTF-8; an error as its message, before the full stop rule
    friend bool operator==(const Shown&, const Shown&) = default;
  };

  // Answers the questions with answers in turn, then with otherwise.
  explicit RecordingDialogs(std::vector<bool> answers = {}, bool otherwise = false);
  // Answers every question with answer.
  static RecordingDialogs AnsweringAll(bool answer) { return RecordingDialogs({}, answer); }

  // From now on answers the questions with answers in turn, then with otherwise.
  void SetAnswers(std::vector<bool> answers, bool otherwise);

  bool Confirm(std::string_view utf8Question, std::string_view utf8Details = {}) override;
  bool ConfirmWithNoAsDefault(std::string_view utf8Question,
                              std::string_view utf8Details = {}) override;
  void Notify(std::string_view utf8Text) override;
  void ShowError(std::string_view utf8Message) override;

  // Runs while each question, notice or error is on screen, as a user would
  // look at the window behind it.
  void WhileShown(std::function<void(const Shown&)> look) { look_ = std::move(look); }

  const std::vector<Shown>& AllShown() const { return shown_; }
  // The details of each question, in the order asked; empty for none.
  const std::vector<std::string>& AllDetails() const { return details_; }
  std::vector<std::string> Questions() const { return TextsOf(Kind::Question); }
  std::vector<std::string> Notices() const { return TextsOf(Kind::Notice); }
  std::vector<std::string> Errors() const { return TextsOf(Kind::Error); }
  void Clear() {
    shown_.clear();
    details_.clear();
  }

 private:
  std::vector<std::string> TextsOf(Kind kind) const;
  bool Answer(Kind kind, std::string_view question, std::string_view details);
  void Record(Kind kind, std::string_view text);

  std::deque<bool> answers_;
  bool otherwise_;
  std::vector<Shown> shown_;
  std::vector<std::string> details_;
  std::function<void(const Shown&)> look_;
};

}  // namespace pelrax::testing
