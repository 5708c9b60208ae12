/*
 * Turns argv into a shell command, a file name and a printer name. CommandLineArguments drops the
 * program name, ParseCommandLineArgs decides which arguments are switches, and ParseParam is a
 * small state machine: m_expect says what the next plain argument means, so arguments have to
 * arrive in their original order.
 */
#include "framework/commandline.h"

#include "framework/docfile.h"

void CCommandLineInfo::ParseParam(const QString& param, bool isFlag, bool /*isLast*/) {
    if (isFlag) {
        const QString flag = param.toLower();
        if (flag == u"p") {
            m_nShellCommand = FilePrint;
            m_expect = Expect::PrintFileName;
        } else if (flag == u"pt") {
            m_nShellCommand = FilePrintTo;
            m_expect = Expect::PrintFileName;
        }
        return;
    }
    switch (m_expect) {
        case Expect::Nothing:
        case Expect::FileName:
            // The first plain name wins and later ones are dropped, but a name after a print
            // switch overwrites it: "a b" opens a, while "a /p b" prints b.
            if (m_strFileName.isEmpty()) {
                m_strFileName = param;
                if (m_nShellCommand == FileNew) m_nShellCommand = FileOpen;
            }
            m_expect = Expect::Nothing;
            break;
        case Expect::PrintFileName:
            m_strFileName = param;
            // "/pt f q" passes from PrintFileName to PrinterName to Nothing; "/p f" goes straight
            // to Nothing.
            m_expect = m_nShellCommand == FilePrintTo ? Expect::PrinterName : Expect::Nothing;
            break;
        case Expect::PrinterName:
            m_strPrinterName = param;
            m_expect = Expect::Nothing;
            break;
    }
}

namespace {
bool IsSwitch(const QString& arg) {
    if (arg.size() < 2 || (arg[0] != u'/' && arg[0] != u'-')) return false;
    const QString name = arg.mid(1).toLower();
    return name == u"p" || name == u"pt";
}
}  // namespace

void ParseCommandLineArgs(const QStringList& args, CCommandLineInfo& info) {
    // A lone "--" ends the switches: what follows is a file name even when it
    // starts with - or / (a file called --name, or one called /p).
    bool switches = true;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (switches && arg == u"--") {
            switches = false;
            continue;
        }
        const bool flag = switches && IsSwitch(arg);
        info.ParseParam(flag ? arg.mid(1) : arg, flag, i + 1 == args.size());
    }
}

QStringList CommandLineArguments(int argc, char** argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(FileNameFromNative(QByteArray(argv[i])));
    return args;
}
