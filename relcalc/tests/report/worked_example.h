/*
 * Builds the example's input and result as data: the constructor fills the catalogue group by
 * group and computes the result from it, and Data() packs both with the report's texts and date.
 */
#pragma once

// The worked example: rows 1, 2, 6 and 10 entered, Ts 50, Tp 20, T 1000,
// reported on Monday, 5 March 2001.

#include "app/report.h"
#include "core/catalogue.h"
#include "core/cp866.h"
#include "core/reliability.h"

namespace relcalc::testing {

struct WorkedExample {
    ElementCatalogue catalogue{};
    ReliabilityResult result{};
    std::string title = Utf8ToCp866("   ***  РАСЧЕТ НАДЕЖНОСТИ РЭА НА ЭВМ  ***");
    std::string performer = Utf8ToCp866("Иванов И.И. гр. 123");
    std::int16_t Ts = 50;
    std::int16_t Tp = 20;
    ReportDate date{2001, 3, 5, 1};

    WorkedExample() {
        InitCatalogue(catalogue);
        Group(1, 12, 0.5);
        Group(1, 8, 0.7);
        Group(2, 40, 0.3);
        Group(6, 10, 0.4);
        BeginEntry(catalogue, 10);
        AddGroupCount(catalogue, 10, 150);
        for (const int fixed : {5, 11}) {
            BeginEntry(catalogue, fixed);
            AddGroupCount(catalogue, fixed, 0);
        }
        // Computed last, from the filled catalogue; a test that changes the catalogue, Ts or Tp
        // afterwards still has this result.
        result = ComputeReliability(catalogue, Ts, Tp, 1000);
    }

    ReportData Data() const {
        return ReportData{title, performer, Ts, Tp, catalogue, result, date};
    }

  private:
    void Group(int row, std::int16_t n, double k) {
        // Row 1 comes twice: 12 finds count 0 and begins the entry, 8 joins the entry already
        // begun.
        if (CatalogueRow(catalogue, row).count == 0) BeginEntry(catalogue, row);
        AddGroupCount(catalogue, row, n);
        AddGroupLoad(catalogue, row, n, k);
    }
};

}  // namespace relcalc::testing
