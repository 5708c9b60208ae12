// The least a batch run can cost: reads the same CSV as termavik --batch,
// with the same reader and bound, and writes rows of the same shape (the
// fields as read, nine figures, an empty error), without reading a number,
// computing or formatting anything.
//
//   termavik_bare_csv [FILE]   (the standard input without FILE)
#include <cstdio>
#include <string>
#include <vector>

#include "suite/csv.h"

int main(int argc, char** argv) {
    std::FILE* in = argc > 1 ? std::fopen(argv[1], "r") : stdin;
    if (!in) return 3;
    std::setvbuf(stdout, nullptr, _IOFBF, 1 << 16);
    suite::csv::Reader reader(in, 65536);
    std::vector<std::string> fields;
    std::string line;
    bool header = true;
    for (suite::csv::Reader::Status s;
         (s = reader.Next(fields)) != suite::csv::Reader::Status::kEnd;) {
        line.clear();
        for (const std::string& field : fields) {
            line += suite::csv::Field(field);
            line += ',';
        }
        line += header ? "Sks,lz,Sz,Skv,sigma_ks,tz,tm1,tm2,beta,error\n"
                       : "0.000000,0.000000,0.000000,0.000000,0.000000,0.000000,0.000000,"
                         "0.000000,0.000000,\n";
        header = false;
        fwrite_unlocked(line.data(), 1, line.size(), stdout);
    }
    return std::fflush(stdout) == 0 ? 0 : 3;
}
