#pragma once

#include <QString>
#include <QStringList>

// The standard command line of a single-document program:
//   (nothing)                 a new document
//   FILE                      open FILE
//   /p FILE                   print FILE on the default printer and end
//   /pt FILE PRINTER          print FILE on PRINTER and end
// The switches are also accepted as -p and -pt, and in any letter case.
// Every other argument is taken as a file name, so an absolute path such as
// /home/user/unit opens that file; after a lone -- every argument is.
class CCommandLineInfo {
  public:
    enum ShellCommand { FileNew, FileOpen, FilePrint, FilePrintTo };

    virtual ~CCommandLineInfo() = default;
    // Called once per argument, in order; `isFlag` when it is a switch (given
    // without its / or -).
    virtual void ParseParam(const QString& param, bool isFlag, bool isLast);

    ShellCommand m_nShellCommand = FileNew;
    QString m_strFileName;
    QString m_strPrinterName;

  private:
    enum class Expect { Nothing, FileName, PrintFileName, PrinterName };
    Expect m_expect = Expect::Nothing;
};

// The program's arguments after its name, as the user gave them: a file name
// that is not valid UTF-8 keeps its bytes (see FileNameFromNative), where
// Qt's own list would have replaced them.
QStringList CommandLineArguments(int argc, char** argv);

// Feeds `args` (the program's arguments without the program name) to `info`.
void ParseCommandLineArgs(const QStringList& args, CCommandLineInfo& info);
