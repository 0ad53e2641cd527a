// The grid's colour rules as one table over row kinds and columns.
#include <QTest>

#include "ui/cell_look.h"

namespace pelrax {

// Qt Test pairs the slots by name: the one ending in _data runs first and fills the table, then
// the other runs once for each row of it.
class CellLookTest : public QObject {
  Q_OBJECT

 private slots:
  void colorsOfEveryCell_data();
  void colorsOfEveryCell();
};

namespace {

struct Look {
  // Written as QColor::name() gives it, with lower-case hex digits; "#FF0000" would not compare
  // equal.
  const char* color;
  bool bold;
  bool italic;
};

constexpr Look kBlackRegular{"#000000", false, false};
constexpr Look kBlackBold{"#000000", true, false};
constexpr Look kGreyItalic{"#808080", false, true};
constexpr Look kNavyBold{"#000080", true, false};
constexpr Look kRedBold{"#ff0000", true, false};
// The check box column keeps the fixed columns' start: the title font.
constexpr Look kUntouched{"#000080", false, false};

// One call adds four data rows, one for each grid column, so the 13 calls below make 52. The mark
// column is not a parameter, because its look is the same for every key and mark.
void AddRow(const char* rowKind, const char* key, bool ok, Look keyLook, Look infoLook,
            Look valueLook) {
  const struct {
    const char* name;
    GridColumn column;
    Look look;
  } cells[] = {{"key", GridColumn::Key, keyLook},
               {"mark", GridColumn::Valid, kUntouched},
               {"info", GridColumn::Info, infoLook},
               {"value", GridColumn::Value, valueLook}};
  for (const auto& cell : cells) {
    // The values must follow the order and types of the addColumn calls, hence the cast of the
    // enum to int.
    QTest::addRow("%s, %s", rowKind, cell.name)
        << static_cast<int>(cell.column) << QByteArray(key) << ok
        << QString::fromLatin1(cell.look.color) << cell.look.bold << cell.look.italic;
  }
}

}  // namespace

void CellLookTest::colorsOfEveryCell_data() {
  QTest::addColumn<int>("column");
  QTest::addColumn<QByteArray>("key");
  QTest::addColumn<bool>("ok");
  QTest::addColumn<QString>("color");
  QTest::addColumn<bool>("bold");
  QTest::addColumn<bool>("italic");

  AddRow("key row, mark true", "top", true, kBlackRegular, kGreyItalic, kBlackBold);
  AddRow("firmanavn, mark true", "firmanavn", true, kNavyBold, kGreyItalic, kBlackBold);
  AddRow("cvr_nummer, mark true", "cvr_nummer", true, kNavyBold, kGreyItalic, kBlackBold);
  AddRow("zul_ecrid, mark true", "zul_ecrid", true, kNavyBold, kGreyItalic, kBlackBold);
  // A false mark turns only the key red. It wins over navy and over a note's grey, while the info
  // and value cells keep their look.
  AddRow("key row, mark false", "delay_msek", false, kRedBold, kGreyItalic, kBlackBold);
  AddRow("firmanavn, mark false", "firmanavn", false, kRedBold, kGreyItalic, kBlackBold);
  AddRow("note row, mark true", "notat_1", true, kGreyItalic, kGreyItalic, kGreyItalic);
  AddRow("note row, mark false", "notat_7", false, kRedBold, kGreyItalic, kGreyItalic);
  // The last rows pin how keys are matched: letter case counts, and "notat" makes a note only at
  // the beginning of the key.
  AddRow("key with other letter case", "Firmanavn", true, kBlackRegular, kGreyItalic, kBlackBold);
  AddRow("key beginning with notat", "notatx", true, kGreyItalic, kGreyItalic, kGreyItalic);
  AddRow("key holding notat later", "xnotat", true, kBlackRegular, kGreyItalic, kBlackBold);
  AddRow("key holding NOTAT", "NOTAT_1", true, kBlackRegular, kGreyItalic, kBlackBold);
  AddRow("empty key, mark false", "", false, kRedBold, kGreyItalic, kBlackBold);
}

void CellLookTest::colorsOfEveryCell() {
  QFETCH(int, column);
  QFETCH(QByteArray, key);
  QFETCH(bool, ok);
  QFETCH(QString, color);
  QFETCH(bool, bold);
  QFETCH(bool, italic);

  // The view is made from a pointer to the terminating zero and borrows the bytes of key, which
  // lives until the slot ends.
  const CellLook cell =
      CellLookOf(static_cast<GridColumn>(column), std::string_view(key.constData()), ok);

  QCOMPARE(cell.background.name(), QStringLiteral("#ffffff"));
  QCOMPARE(cell.color.name(), color);
  QCOMPARE(cell.bold, bold);
  QCOMPARE(cell.italic, italic);
}

}  // namespace pelrax

QTEST_APPLESS_MAIN(pelrax::CellLookTest)
#include "cell_look_test.moc"
