// The history of the setup file: one entry for each setup that a save
// replaced and kept (history/history_listing.h), newest first, with when,
// by whom, on which machine and with which program it was replaced, and
// what that save changed. "Hent ind" chooses an entry for the window to put
// into the grid; Luk and Escape choose none. The dialog reads and writes
// nothing itself.
#pragma once

#include <QDialog>
#include <filesystem>
#include <optional>

#include "history/history_listing.h"

class QListView;
class QPushButton;
class QStandardItemModel;

namespace pelrax {

// An entry as the list shows it and a screen reader reads it: its first
// line, then what the save that replaced it changed, a line each.
QString HistoryEntryText(const HistoryEntry& entry);

class HistoryDialog : public QDialog {
  Q_OBJECT

 public:
  // The entries of the setup file at setupFile, as HistoryOf reads them.
  explicit HistoryDialog(const std::filesystem::path& setupFile, QWidget* parent = nullptr);

  // The bytes file of the entry that "Hent ind" chose; none before, and
  // where the dialog was closed without.
  const std::optional<std::filesystem::path>& Chosen() const { return chosen_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildList(const std::vector<HistoryEntry>& entries);
  void TakeInCurrent();

  QListView* list_ = nullptr;
  QStandardItemModel* entries_ = nullptr;
  QPushButton* takeInButton_ = nullptr;
  std::optional<std::filesystem::path> chosen_;
};

}  // namespace pelrax
