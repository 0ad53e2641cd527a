// The grid's model over the display cursor of a real field table.
#include <QAbstractItemModelTester>
#include <QFont>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "scratch_folder.h"
#include "store/catalogue.h"
#include "store/field_store.h"
#include "ui/field_grid_model.h"

namespace pelrax {
namespace {

constexpr int kCatalogueRows = 47;
constexpr int kValueColumn = static_cast<int>(GridColumn::FeltData);

}  // namespace

class FieldGridModelTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void showsTheRowsOfTheDisplayCursor();
  void onlyTheValueIsEditable_data();
  void onlyTheValueIsEditable();
  void editPutsTheRowIntoEditAndLeavingTheRowStoresIt();
  void escapeDropsThePendingEdit();
  void textsCrossBetweenUtf8AndTheTablesCharacterSet();
  void passwordIsMasked();
  void markIsACheckBox();
  void refreshOfTheCursorResetsTheModel();
  void closedTableShowsNoRows();

 private:
  FieldCursor& Display() { return store_->TPELRAX_JSON; }
  FieldCursor& Lookup() { return store_->TPELRAX_JSON2; }
  int RowOf(const char* key) const {
    for (int row = 0; row < model_->rowCount(); ++row) {
      if (model_->index(row, 0).data().toString() == QLatin1String(key)) return row;
    }
    return -1;
  }
  std::string StoredValue(const char* key) {
    Lookup().Refresh();
    if (!Lookup().FindKey(key)) return "<no row>";
    return Lookup().ReadText(Column::FeltData);
  }

  std::unique_ptr<testing::ScratchFolder> folder_;
  std::unique_ptr<FieldStore> store_;
  std::unique_ptr<FieldGridModel> model_;
  std::unique_ptr<QAbstractItemModelTester> tester_;
};

void FieldGridModelTest::init() {
  folder_ = std::make_unique<testing::ScratchFolder>();
  store_ = std::make_unique<FieldStore>();
  model_ = std::make_unique<FieldGridModel>(Display(), QFont(), QFont());
  tester_ = std::make_unique<QAbstractItemModelTester>(
      model_.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
  OpenFieldStore(*store_, folder_->path());
  FillCatalogue(*store_);
  RefreshBothCursors(*store_);
  Lookup().FindKey("password");
  Lookup().Edit();
  Lookup().WriteText(Column::FeltData, "1234");
  Lookup().Post();
  RefreshBothCursors(*store_);
}

void FieldGridModelTest::cleanup() {
  tester_.reset();
  model_.reset();
  store_.reset();
  folder_.reset();
}

void FieldGridModelTest::showsTheRowsOfTheDisplayCursor() {
  QCOMPARE(model_->rowCount(), kCatalogueRows);
  QCOMPARE(model_->columnCount(), 4);
  QCOMPARE(model_->index(0, 0).data().toString(), QStringLiteral("terminal_id"));
  QCOMPARE(model_->index(0, kValueColumn).data().toString(), QStringLiteral("000-000-000"));
  QCOMPARE(model_->index(0, 2).data().toString(), QStringLiteral("Fast værdi: 000-000-000"));
  QCOMPARE(model_->index(kCatalogueRows - 1, 0).data().toString(), QStringLiteral("log_CMD_MS"));
  QCOMPARE(model_->index(0, 1).data().toString(), QString());
}

void FieldGridModelTest::onlyTheValueIsEditable_data() {
  QTest::addColumn<int>("column");
  QTest::addColumn<bool>("editable");
  QTest::newRow("FeltNavn") << 0 << false;
  QTest::newRow("FeltOK") << 1 << false;
  QTest::newRow("FeltInfo") << 2 << false;
  QTest::newRow("FeltData") << 3 << true;
}

void FieldGridModelTest::onlyTheValueIsEditable() {
  QFETCH(int, column);
  QFETCH(bool, editable);
  const QModelIndex index = model_->index(RowOf("firmanavn"), column);
  QCOMPARE(model_->flags(index).testFlag(Qt::ItemIsEditable), editable);
  QVERIFY(!model_->flags(index).testFlag(Qt::ItemIsUserCheckable));
  QCOMPARE(model_->setData(index, QStringLiteral("Ny"), Qt::EditRole), editable);
}

void FieldGridModelTest::editPutsTheRowIntoEditAndLeavingTheRowStoresIt() {
  const int company = RowOf("firmanavn");
  QSignalSpy changed(model_.get(), &QAbstractItemModel::dataChanged);

  QVERIFY(model_->setData(model_->index(company, kValueColumn), QStringLiteral("Ny Butik")));

  QCOMPARE(Display().State(), CursorState::Edit);
  QCOMPARE(Display().CurrentIndex(), static_cast<std::size_t>(company));
  QVERIFY(model_->IsEditingRow(company));
  QCOMPARE(model_->index(company, kValueColumn).data().toString(), QStringLiteral("Ny Butik"));
  QVERIFY(!changed.isEmpty());
  QCOMPARE(StoredValue("firmanavn"), std::string());

  Display().MoveTo(static_cast<std::size_t>(company + 1));

  QCOMPARE(Display().State(), CursorState::Browse);
  QCOMPARE(StoredValue("firmanavn"), std::string("Ny Butik"));
}

void FieldGridModelTest::escapeDropsThePendingEdit() {
  const int company = RowOf("cvr_nummer");
  QVERIFY(model_->setData(model_->index(company, kValueColumn), QStringLiteral("999")));
  model_->revert();
  QCOMPARE(Display().State(), CursorState::Browse);
  QCOMPARE(model_->index(company, kValueColumn).data().toString(), QString());
  Display().MoveTo(0);
  QCOMPARE(StoredValue("cvr_nummer"), std::string());
}

void FieldGridModelTest::textsCrossBetweenUtf8AndTheTablesCharacterSet() {
  const int company = RowOf("firmanavn");
  QVERIFY(model_->setData(model_->index(company, kValueColumn), QStringLiteral("Blåbær € Ω")));
  Display().MoveTo(0);
  // Stored as Windows-1252; what the set lacks becomes a question mark.
  QCOMPARE(StoredValue("firmanavn"), std::string("Bl\xe5"
                                                 "b\xe6r \x80 ?"));
  QCOMPARE(model_->index(company, kValueColumn).data().toString(), QStringLiteral("Blåbær € ?"));
}

void FieldGridModelTest::passwordIsMasked() {
  const QModelIndex password = model_->index(RowOf("password"), kValueColumn);
  QVERIFY(model_->IsSecretRow(password.row()));
  QCOMPARE(password.data(Qt::DisplayRole).toString(), QStringLiteral("****"));
  QCOMPARE(password.data(Qt::EditRole).toString(), QStringLiteral("1234"));
  QVERIFY(!model_->IsSecretRow(RowOf("firmanavn")));
}

void FieldGridModelTest::markIsACheckBox() {
  QCOMPARE(model_->index(RowOf("terminal_id"), 1).data(Qt::CheckStateRole).value<Qt::CheckState>(),
           Qt::Checked);
  // An unset mark shows an empty box.
  QCOMPARE(model_->index(RowOf("firmanavn"), 1).data(Qt::CheckStateRole).value<Qt::CheckState>(),
           Qt::Unchecked);
  QVERIFY(!model_->index(RowOf("firmanavn"), 0).data(Qt::CheckStateRole).isValid());
}

void FieldGridModelTest::refreshOfTheCursorResetsTheModel() {
  QSignalSpy reset(model_.get(), &QAbstractItemModel::modelReset);
  Lookup().First();
  while (!Lookup().AtEnd()) Lookup().Delete();
  QCOMPARE(model_->rowCount(), kCatalogueRows);

  Display().Refresh();

  QCOMPARE(reset.size(), 1);
  QCOMPARE(model_->rowCount(), 0);
}

void FieldGridModelTest::closedTableShowsNoRows() {
  Display().Close();
  QCOMPARE(model_->rowCount(), 0);
  QCOMPARE(model_->headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(),
           QStringLiteral("Data / værdi"));
}

}  // namespace pelrax

QTEST_MAIN(pelrax::FieldGridModelTest)
#include "field_grid_model_test.moc"
