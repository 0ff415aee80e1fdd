// The data grid and its tables against their physical limits, each measured in the same run:
//
//   OpenFirstPage   opening a 1,000,000-record table and painting the grid's first page, against
//                   the same for a 100-record table (records are read as rows show)          2
//   ScrollOneRow    one row down in a 1280 x 800 grid, painted, against a memcpy of the grid's
//                   pixels (1280 x 800 x 4)                                                   2
//   SortMillion     sorting the 1,000,000 records by a text column from a header click, against
//                   std::sort of the same keys held in memory as strings                      3
//
// The tables are written once into the temporary folder (a million records take a few seconds).

#include "platform/backends/headless/HeadlessScreen.h"
#include "platform/data/DataSource.h"
#include "platform/data/DbfFile.h"
#include "platform/data/Table.h"
#include "platform/grid/Grid.h"
#include "platform/vcl/Forms.h"

#include "PairedRatio.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace zp;
using Clock = ThreadCpuClock;

double Seconds(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double>(b - a).count();
}

// NO number, NAME text of 20 (random letters), CITY text of 20, OK logical.
const std::string& Table(int records)
{
    static std::map<int, std::string> paths;
    auto it = paths.find(records);
    if (it != paths.end())
        return it->second;
    const std::string path
        = (std::filesystem::temp_directory_path() / ("zephra_bench_grid_" + std::to_string(records) + ".dbf"))
              .string();
    if (!std::filesystem::exists(path)) {
        std::mt19937 random(14);
        std::uniform_int_distribution<int> letter('A', 'Z');
        const std::string partial = path + ".part";
        {
            DbfWriter w(
                partial, {{"NO", 'N', 8, 0}, {"NAME", 'C', 20, 0}, {"CITY", 'C', 20, 0}, {"OK", 'L', 1, 0}});
            std::string name(12, ' ');
            for (int i = 0; i < records; ++i) {
                for (char& c : name)
                    c = char(letter(random));
                w.Append({std::to_string(i + 1), name, "City " + std::to_string(i % 97), i % 3 ? "F" : "T"});
            }
        }
        std::filesystem::rename(partial, path);
    }
    return paths[records] = path;
}

// A 1280 x 800 form filled by a grid over a table.
struct GridForm {
    headless::HeadlessScreen screen;
    TForm* form = nullptr;
    TTable* table = nullptr;
    TcxGrid* grid = nullptr;
    TcxGridDBTableView* view = nullptr;

    GridForm()
    {
        form = new TForm(nullptr);
        form->SetBounds(0, 0, 1280, 800);
        table = new TTable(form);
        auto* source = new TDataSource(form);
        source->SetDataSet(table);
        grid = new TcxGrid(form);
        grid->SetParent(form);
        grid->SetAlign(alClient);
        view = grid->CreateView();
        view->SetDataSource(source);
        grid->CreateLevel()->SetGridView(view);
        for (const char* name : {"NO", "NAME", "CITY", "OK", "NAME", "CITY", "NO", "NAME", "CITY", "OK"}) {
            TcxGridDBColumn* c = view->CreateColumn();
            c->SetFieldName(name);
            c->SetWidth(126);
        }
        form->Show();
        ProcessMessages();
    }
    ~GridForm() { delete form; }
    void Open(const std::string& path)
    {
        table->Close();
        table->SetTableName(path);
        table->Open();
        ProcessMessages(); // the first page paints
    }
};

void BM_OpenFirstPage(benchmark::State& state)
{
    const std::string& big = Table(1000000);
    const std::string& small = Table(100);
    GridForm g;
    PairedRatio times;
    for (auto _ : state) {
        auto t0 = Clock::now();
        g.Open(big);
        auto t1 = Clock::now();
        g.Open(small);
        auto t2 = Clock::now();
        times.Add(Seconds(t0, t1), Seconds(t1, t2));
        state.SetIterationTime(Seconds(t0, t1));
    }
    times.Report(state, 2.0);
}
BENCHMARK(BM_OpenFirstPage)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ScrollOneRow(benchmark::State& state)
{
    GridForm g;
    g.Open(Table(1000000));
    const size_t bytes = size_t(g.grid->Width()) * g.grid->Height() * 4;
    std::vector<uint8_t> from(bytes, 0x5A), to(bytes, 0);
    PairedRatio times;
    for (auto _ : state) {
        if (g.view->TopRow() > 900000)
            g.view->SetTopRow(0), ProcessMessages();
        auto t0 = Clock::now();
        g.view->SetTopRow(g.view->TopRow() + 1);
        ProcessMessages();
        auto t1 = Clock::now();
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
        auto t2 = Clock::now();
        times.Add(Seconds(t0, t1), Seconds(t1, t2));
        state.SetIterationTime(Seconds(t0, t1));
    }
    times.Report(state, 2.0);
}
BENCHMARK(BM_ScrollOneRow)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_SortMillion(benchmark::State& state)
{
    GridForm g;
    g.Open(Table(1000000));
    // The same keys in memory, as the limit sorts them.
    std::vector<std::string> keys;
    keys.reserve(1000000);
    TField* name = g.table->FieldByName("NAME");
    for (int r = 0; r < g.table->RecordCount(); ++r) {
        TRecordPeek peek(*g.table, r);
        keys.push_back(name->AsString());
    }
    PairedRatio times;
    bool descending = false;
    for (auto _ : state) {
        auto t0 = Clock::now();
        g.view->SortBy(g.view->Columns(1), descending ? soDescending : soAscending);
        auto t1 = Clock::now();
        std::vector<std::string> copy = keys;
        auto t2 = Clock::now();
        if (descending)
            std::sort(copy.begin(), copy.end(), std::greater<>());
        else
            std::sort(copy.begin(), copy.end());
        benchmark::DoNotOptimize(copy.data());
        auto t3 = Clock::now();
        descending = !descending;
        times.Add(Seconds(t0, t1), Seconds(t2, t3));
        state.SetIterationTime(Seconds(t0, t1));
    }
    times.Report(state, 3.0);
}
// Each sort takes a large part of a second: 15 pairs, the least a ratio is reported from.
BENCHMARK(BM_SortMillion)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

} // namespace

BENCHMARK_MAIN();
