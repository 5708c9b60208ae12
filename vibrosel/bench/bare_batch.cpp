// The yardstick of the batch benchmark: reads the same CSV as a batch run,
// with the same reader, and writes a CSV of the same shape (the input's
// fields, ten figures and an empty error a row), computing nothing: what
// reading and writing the rows cost by themselves.
//
//   bare_batch [FILE]    (the standard input without FILE)
#include <cstdio>
#include <string>
#include <vector>

#include "suite/csv.h"

int main(int argc, char** argv) {
    std::FILE* in = argc > 1 ? std::fopen(argv[1], "rb") : stdin;
    if (!in) return 3;
    static char buffer[1 << 16];
    std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
    suite::csv::Reader reader(in, 1 << 16);
    std::vector<std::string> fields;
    std::string line;
    bool header = true;
    while (reader.Next(fields) != suite::csv::Reader::Status::kEnd) {
        line.clear();
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (i) line += ',';
            line += suite::csv::Field(fields[i]);
        }
        line += header
                    ? ",Pa,P1,P3,v,n,E,Za,Zv,nv,f0,error\n"
                    : ",61.25,55.5556,69.4445,2.622,0.5609,43.91,0.0028,0.0016,5.8009,11.4415,\n";
        header = false;
        if (std::fwrite(line.data(), 1, line.size(), stdout) != line.size()) return 4;
    }
    return std::fflush(stdout) == 0 ? 0 : 4;
}
