// Prints what the end-to-end drivers and the screenshot scripts need to know
// of the program, as shell assignments taken from the program's own
// definitions: the captions, the reason an empty value is red, the texts of
// a marked row and of the empty grid, a change as the history says it, the
// window's
// client size, where the window puts each button and the grid's rows, and
// the grid row of each key. The scripts source it, so that a
// changed text, size or key order reaches them without a copy.
//   pelrax_facts [-platform offscreen]
#include <QApplication>
#include <QHeaderView>
#include <QLayout>
#include <QToolButton>
#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>

#include "fields/field_definitions.h"
#include "text/danish_texts.h"
#include "text/fill_in.h"
#include "ui/application_setup.h"
#include "ui/field_grid_view.h"
#include "ui/main_window.h"

namespace {

// A shell word in single quotes; a quote inside is closed, escaped, reopened.
std::string Quoted(std::string_view text) {
  std::string quoted = "'";
  for (const char c : text) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

void Print(std::string_view name, std::string_view value) {
  std::printf("%.*s=%s\n", static_cast<int>(name.size()), name.data(), Quoted(value).c_str());
}

// The button's centre in the window's client area, where a click lands.
std::string CentreOf(const pelrax::MainWindow& window, const char* objectName) {
  const auto* button = window.findChild<QToolButton*>(QString::fromLatin1(objectName));
  if (button == nullptr) return {};
  const QPoint centre = button->mapTo(&window, button->rect().center());
  return std::to_string(centre.x()) + " " + std::to_string(centre.y());
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  pelrax::PrepareApplication(QStringLiteral("PELRAX_JSON"));
  pelrax::MainWindow window({}, nullptr);
  window.ensurePolished();
  window.layout()->activate();

  Print("caption", pelrax::kMainWindowCaption);
  Print("confirm_caption", pelrax::kConfirmCaption);
  Print("application_title", pelrax::ApplicationTitle().toStdString());
  Print("must_be_filled_reason", pelrax::kMustBeFilledReason);
  // A marked row's description with %1 left for the file's value, and the
  // empty grid's line with and without a setup file.
  Print("not_saved_file_has_text",
        pelrax::FillIn(pelrax::kNotSavedFileHasText, {"%1", pelrax::kSaveButtonText}));
  Print("empty_grid_file_there_text",
        pelrax::FillIn(pelrax::kEmptyGridFileThereText, {pelrax::kLoadButtonText}));
  Print("empty_grid_file_missing_text",
        pelrax::FillIn(pelrax::kEmptyGridFileMissingText, {pelrax::kLoadButtonText}));
  Print("client_width", std::to_string(pelrax::kClientWidth));
  Print("client_height", std::to_string(pelrax::kClientHeight));
  Print("exit_button", CentreOf(window, "exitButton"));
  Print("load_button", CentreOf(window, "loadButton"));
  Print("save_button", CentreOf(window, "saveButton"));
  Print("history_button", CentreOf(window, "historyButton"));
  // The history dialog's caption, and a change as its entries say it, with
  // %1 to %3 left for the key and the values before and after.
  Print("history_caption", pelrax::kHistoryDialogCaption);
  Print("value_changed_text", pelrax::kValueChangedText);
  // Where the grid's first row starts and how high each row is, and the
  // middle of the indicator column, in the client area: to point at a row.
  const pelrax::FieldGridView* grid = window.Grid();
  const QPoint firstRow = grid->viewport()->mapTo(&window, QPoint(0, 0));
  const QHeaderView* indicator = grid->verticalHeader();
  Print("grid_first_row_top", std::to_string(firstRow.y()));
  Print("grid_row_height", std::to_string(indicator->defaultSectionSize()));
  Print("grid_indicator_x",
        std::to_string(indicator->mapTo(&window, QPoint(indicator->width() / 2, 0)).x()));
  int row = 0;
  std::string_view lastKey;
  for (const pelrax::FieldDefinition& field : pelrax::FieldDefinitions()) {
    if (!field.IsNote()) {
      std::string name = "row_" + std::string(field.key);
      // Every key is a shell name already; anything else becomes '_'.
      for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      }
      Print(name, std::to_string(row));
      lastKey = field.key;
    }
    ++row;
  }
  Print("last_key", lastKey);
  return 0;
}
