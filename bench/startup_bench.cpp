#include <benchmark/benchmark.h>
#include <QApplication>
#include <QPixmap>
#include <QTableView>
#include <QVBoxLayout>

#include "store/catalogue.h"
#include "store/field_database_setup.h"
#include "support/scratch_folder.h"
#include "ui/application_setup.h"
#include "ui/main_window.h"

namespace pelrax {
namespace {

// One application for the whole run, on the offscreen platform unless the
// caller chose another. Never destroyed: Qt's own globals may be gone by
// the time static objects are destroyed.
void EnsureApplication() {
  static const bool ready = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "pelrax_bench";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
    PrepareApplication(QStringLiteral("PELRAX_JSON"));
    return true;
  }();
  (void)ready;
}

// Lets the window system's events of the window just destroyed go by,
// outside the measured time.
void SettleEvents(benchmark::State& state) {
  state.PauseTiming();
  QCoreApplication::processEvents();
  state.ResumeTiming();
}

// The program's start: the window created, OpenTable opening a table that
// holds every catalogue row, and the window painted once.
void BM_StartupToFirstPaint(benchmark::State& state) {
  EnsureApplication();
  testing::ScratchFolder folder;
  {
    FieldDatabase database;
    OpenFieldDatabase(database, folder.path());
    FillCatalogue(database);
  }
  for (auto _ : state) {
    {
      MainWindow form(folder.path());
      form.show();
      QPixmap picture = form.grab();
      benchmark::DoNotOptimize(picture);
    }
    SettleEvents(state);
  }
}
BENCHMARK(BM_StartupToFirstPaint)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The yardstick: a bare window of the same size holding an empty table view.
void BM_BareWindowFirstPaint(benchmark::State& state) {
  EnsureApplication();
  for (auto _ : state) {
    {
      QWidget window;
      auto* layout = new QVBoxLayout(&window);
      layout->addWidget(new QTableView(&window));
      window.resize(kClientWidth, kClientHeight);
      window.show();
      QPixmap picture = window.grab();
      benchmark::DoNotOptimize(picture);
    }
    SettleEvents(state);
  }
}
BENCHMARK(BM_BareWindowFirstPaint)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace pelrax
