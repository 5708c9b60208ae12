/*
 * Runs the computation over a CSV input without a window and turns the outcome into an exit
 * status. RunBatchMode first looks for a batch option and returns nothing if there is none, so
 * that the caller can go on to the window. Otherwise ReadBatchLine parses the arguments strictly,
 * batch::RunBatch writes to the standard output, and its callback lets WritePicture draw the
 * curve. The catalogue and the reading settings must be ready before the rows are read, because
 * the callback uses both.
 */
#include "app/batch_mode.h"

#include <QString>
#include <QTranslator>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/usage.h"
#include "batch/batch.h"
#include "batch/row.h"
#include "form1/table.h"
#include "forms/regional.h"
#include "plot/curve.h"
#include "plot/picture.h"
#include "plot/words.h"
#include "suite/cli.h"
#include "suite/language.h"
#include "suite/languages.h"
#include "suite/printable.h"
#include "suite/qt_options.h"

namespace vibrosel {
namespace {

constexpr std::string_view kBatch = "--batch";
constexpr std::string_view kPlot = "--plot";

struct BatchLine {
    bool batch = false;
    std::string input = "-";  // "-" for the standard input
    // Empty unless --plot was given; its presence also serves to detect a repeated --plot.
    std::optional<std::string> picture;
};

// The value of "--option=value", if `arg` is that option in that form.
std::optional<std::string_view> JoinedValue(std::string_view arg, std::string_view option) {
    // The size test comes first, so that the index stays inside the argument. For "--plot=a.svg"
    // the character at 6 is '=' and the value is "a.svg"; "--plotter" gives nothing, and "--plot="
    // gives an empty value, which the parser refuses.
    if (arg.size() > option.size() && arg.starts_with(option) && arg[option.size()] == '=')
        return arg.substr(option.size() + 1);
    return std::nullopt;
}

bool IsBatchOption(std::string_view arg) {
    return arg == kBatch || arg == kPlot || JoinedValue(arg, kBatch) || JoinedValue(arg, kPlot);
}

// The batch's command line, or the status of a wrong one (said on the
// standard error with the usage).
std::optional<BatchLine> ReadBatchLine(int argc, char** argv, int& status) {
    BatchLine line;
    // Sets the caller's status and yields the empty optional, so a refusal is a single return
    // statement.
    const auto refuse = [&](const char* message, const char* argument) {
        status = suite::UsageError(kUsage, message, argument);
        return std::nullopt;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Kept before i moves on to a value, so that a message names the option and not the file
        // name after it.
        char* const option = argv[i];
        std::optional<std::string_view> value;
        if (arg == kBatch || (value = JoinedValue(arg, kBatch))) {
            if (line.batch) return refuse("repeated option", option);
            line.batch = true;
            // The file is optional: what follows is it unless it is an option
            // ("-" is the standard input).
            if (!value && i + 1 < argc &&
                (argv[i + 1][0] != '-' || argv[i + 1] == std::string_view("-")))
                value = argv[++i];
            // With no value the input stays "-". An empty argument after --batch does not start
            // with '-', so it is taken as the value and refused here. A file whose name starts
            // with '-' can be given as "--batch=-x.csv".
            if (value) {
                if (value->empty()) return refuse("empty file name in", option);
                line.input = *value;
            }
        } else if (arg == kPlot || (value = JoinedValue(arg, kPlot))) {
            if (line.picture) return refuse("repeated option", option);
            if (!value) {
                if (i + 1 >= argc) return refuse("option needs a file name", option);
                // The next argument is the file name whatever it starts with, in agreement with
                // the 1 that BatchOptionValues gives for --plot: in "--plot --batch" the second
                // word is the picture's name.
                value = argv[++i];
            }
            if (value->empty()) return refuse("empty file name in", option);
            line.picture = std::string(*value);
        } else {
            return refuse("unexpected argument", argv[i]);
        }
    }
    // RunBatchMode calls this only after finding one of the two options, so a line that gets here
    // without --batch must have had --plot.
    if (!line.batch) return refuse("option only for a batch run (--batch)", "--plot");
    return line;
}

// The program's own texts in the language the environment chooses, from the
// catalogue built into the program, without an application object.
class Catalogue {
  public:
    Catalogue() {
        const std::string language = suite::ChooseLanguage(suite::MessageEnvironment::FromProcess(),
                                                           suite::kCatalogueLanguages);
        // Without a language nothing is loaded and Translate gives the source texts back.
        if (!language.empty())
            loaded_ = translator_.load(
                QStringLiteral(":/i18n/vibrosel_%1.qm").arg(QString::fromStdString(language)));
    }

    std::string Translate(const char* context, const char* source) const {
        if (!loaded_) return source;
        const QString text = translator_.translate(context, source);
        // A text the catalogue does not have comes back empty and falls back to the source, so a
        // message is not lost.
        return text.isEmpty() ? std::string(source) : text.toStdString();
    }

  private:
    QTranslator translator_;
    bool loaded_ = false;
};

std::string Named(const std::string& input) {
    return input == "-" ? std::string("the standard input") : "'" + suite::Printable(input) + "'";
}

void Say(const std::string& message) {
    std::fprintf(stderr, "vibrosel: %s\n", message.c_str());
}

// Draws the first row's picture into `path`; what went wrong, if anything.
std::string WritePicture(const std::string& path, const batch::Texts& texts,
                         const batch::RowResults& results, const batch::Reading& reading,
                         const Catalogue& catalogue) {
    // The picture needs this result; a row that stopped earlier has its reason in results.error.
    if (!results.values[static_cast<std::size_t>(Result::E)]) {
        return "no picture: the first row stops before the isolation efficiency (" +
               suite::Printable(results.error) + ")";
    }
    const plot::CurveOrFailure curve =
        plot::ComputeCurve(batch::AsRegional(texts, reading.separator), reading.separator);
    if (!curve.curve) return "no picture: " + suite::Printable(curve.failure);
    // The whole picture is made in memory before the file is opened, so a row without a curve
    // leaves an existing file at that path as it was.
    const std::string svg =
        plot::Picture(*curve.curve, plot::TranslatedWords([&](const char* source) {
            return catalogue.Translate(plot::kContext, source);
        }));
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return "cannot write the picture to '" + suite::Printable(path) +
               "': " + std::strerror(errno);
    const bool written = std::fwrite(svg.data(), 1, svg.size(), file) == svg.size();
    // Saved at once, because fclose may change errno.
    const int writeError = errno;
    // fclose stands first so that the file is closed even after a short write. It also flushes the
    // last buffered bytes, so a full disk may show only here; then errno is the one to report,
    // otherwise the saved one.
    if (std::fclose(file) != 0 || !written) {
        return "cannot write the picture to '" + suite::Printable(path) +
               "': " + std::strerror(written ? errno : writeError);
    }
    return {};
}

}  // namespace

int BatchOptionValues(std::string_view option) {
    // A bare --batch counts as having no value, since its file is optional; the joined forms carry
    // theirs within the argument.
    if (option == kPlot) return 1;
    if (IsBatchOption(option)) return 0;
    return -1;
}

std::optional<int> RunBatchMode(int argc, char** argv) {
    // The value of a Qt option is the option's, even when it looks like ours.
    bool asked = false;
    for (int i = 1; i < argc && !asked; ++i) {
        asked = IsBatchOption(argv[i]);
        if (const int values = suite::QtOptionValues(argv[i]); values > 0) i += values;
    }
    if (!asked) return std::nullopt;
    // Overwritten by ReadBatchLine with the status of the usage error when it refuses the line.
    int status = kBatchUsage;
    const std::optional<BatchLine> line = ReadBatchLine(argc, argv, status);
    if (!line) return status;

    std::FILE* in = stdin;
    if (line->input != "-") {
        in = std::fopen(line->input.c_str(), "rb");
        if (!in) {
            Say("cannot open " + Named(line->input) + ": " + std::strerror(errno));
            return kBatchUnreadable;
        }
    }
    // Static because stdout goes on using the buffer after this function returns, until the flush
    // at exit. It holds 65536 bytes and must be set before anything is written to stdout.
    static char buffer[1 << 16];
    std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);

    const Catalogue catalogue;
    batch::Reading reading;
    reading.separator = forms::DecimalSeparatorUtf8();
    reading.emptyMassNotice = catalogue.Translate(form1::kContext, form1::kEmptyMassNotice);
    std::string pictureProblem;
    bool pictureDrawn = false;
    const batch::Summary summary = batch::RunBatch(
        in, stdout, reading, [&](const batch::Texts& texts, const batch::RowResults& results) {
            if (!line->picture) return;
            pictureProblem = WritePicture(*line->picture, texts, results, reading, catalogue);
            // If the callback is not called at all, this stays false and the problem stays empty,
            // which is how a batch without rows is told from a failed picture below.
            pictureDrawn = pictureProblem.empty();
        });
    if (in != stdin) std::fclose(in);

    using Outcome = batch::Summary::Outcome;
    // A failure of the whole run is reported first, then the picture, then the failed rows. A run
    // with both a missing picture and failed rows therefore ends with kBatchUnwritable.
    switch (summary.outcome) {
        case Outcome::kBadHeader:
            Say(Named(line->input) + ": " + suite::Printable(summary.problem));
            return kBatchUnreadable;
        case Outcome::kUnreadable:
            Say("cannot read " + Named(line->input) + ": " + std::strerror(summary.error));
            return kBatchUnreadable;
        case Outcome::kUnwritable:
            Say(std::string("cannot write to the standard output: ") +
                std::strerror(summary.error));
            return kBatchUnwritable;
        case Outcome::kDone:
            break;
    }
    if (line->picture && !pictureDrawn) {
        Say(pictureProblem.empty() ? "no picture: the batch has no row" : pictureProblem);
        return kBatchUnwritable;
    }
    if (summary.failedRows > 0) {
        // Two failures among five rows read "2 of 5 rows failed"; the noun follows the total, not
        // the failures.
        Say(std::to_string(summary.failedRows) + " of " + std::to_string(summary.rows) +
            (summary.rows == 1 ? " row" : " rows") + " failed; see their column error");
        return kBatchRowsFailed;
    }
    return kBatchDone;
}

}  // namespace vibrosel
