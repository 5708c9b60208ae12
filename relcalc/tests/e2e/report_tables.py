"""What the command line's and the page's tests of relcalc's results share:
the report's figures read from its 41 lines, the CSV read back with Python's
csv module, and the check that every figure of the one is the other's."""

import csv
import io

# The columns of each table after "table", as scripts rely on them.
COLUMNS = {
    "conditions": ["Ts", "Tp", "T"],
    "entry": ["row", "type", "count", "load_factor", "rate", "load_factor_full", "rate_full"],
    "estimates": ["estimate", "total_rate", "mtbf", "probability", "total_rate_full",
                  "mtbf_full", "probability_full"],
    "time": ["estimate", "point", "hours", "probability", "probability_full"],
}


def report_figures(report):
    """The figures of a report (its text, lines ended by CR LF or LF) as it
    prints them: per type its name, count, load factor and rate; per row of
    the summary its label, rate, To and P(T); the five hours; per row of the
    time table its label and five probabilities."""
    lines = report.replace("\r\n", "\n").split("\n")
    entry = []
    for line in lines[8:19]:
        # 3 blanks, the row in 2, ". ", the name in 32, then the figures.
        entry.append([line[7:39].strip(" ").split(".")[0].strip()] + line[39:].split())
    estimates = [line.split() for line in lines[27:30]]
    hours = lines[35][6 + 7:].split()  # after its heading of seven columns
    time = [line.split() for line in lines[37:40]]
    return {"entry": entry, "estimates": estimates, "hours": hours, "time": time}


def csv_tables(text):
    """The tables of relcalc's CSV: {name: rows}, each row a dict by column,
    after checking each table's header and that every row names its table."""
    records = list(csv.reader(io.StringIO(text, newline="")))
    tables, header = {}, None
    for record in records:
        if not record:
            header = None
            continue
        if header is None:
            header = record
            assert header[0] == "table", header
            continue
        name = record[0]
        assert header[1:] == COLUMNS[name], (name, header)
        assert len(record) == len(header), record
        tables.setdefault(name, []).append(dict(zip(header[1:], record[1:])))
    assert list(tables) == list(COLUMNS), list(tables)
    return tables


def rounds_to(test, full, shown):
    """The full double lies within half a unit of the shown figure's last
    place (the report rounds half away from zero, Python's % half to even:
    a tie may go either way)."""
    mantissa = shown.split("E")[0]
    decimals = len(mantissa.split(".")[1]) if "." in mantissa else 0
    unit = 10.0 ** -decimals * (10.0 ** int(shown.split("E")[1]) if "E" in shown else 1)
    test.assertLessEqual(abs(float(full) - float(shown)), unit / 2 * (1 + 1e-9), (full, shown))


def check_against_report(test, tables, report):
    """Every figure of the tables is the report's, and every full double
    rounds to the figure shown beside it."""
    figures = report_figures(report)
    test.assertEqual(len(tables["entry"]), 11)
    for row, printed in zip(tables["entry"], figures["entry"]):
        test.assertEqual([row["type"], row["count"], row["load_factor"], row["rate"]], printed)
        rounds_to(test, row["load_factor_full"], row["load_factor"])
        rounds_to(test, row["rate_full"], row["rate"])
    test.assertEqual([[row["estimate"], row["total_rate"], row["mtbf"], row["probability"]]
                      for row in tables["estimates"]], figures["estimates"])
    for row in tables["estimates"]:
        rounds_to(test, row["total_rate_full"], row["total_rate"])
        rounds_to(test, row["probability_full"], row["probability"])
        if row["mtbf_full"] != "inf":
            rounds_to(test, row["mtbf_full"], row["mtbf"])
    for j, printed in enumerate(figures["time"]):
        points = tables["time"][5 * j:5 * j + 5]
        test.assertEqual([p["estimate"] for p in points], [printed[0]] * 5)
        test.assertEqual([p["point"] for p in points], ["1", "2", "3", "4", "5"])
        test.assertEqual([p["hours"] for p in points], figures["hours"])
        test.assertEqual([p["probability"] for p in points], printed[1:])
        for p in points:
            rounds_to(test, p["probability_full"], p["probability"])
