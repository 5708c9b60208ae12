#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

// Whether a file may be loaded as code of the program. Opening a module runs
// its code at once (and opening a FIFO waits for a writer for ever), so a
// module is opened only where no one but root and the program's owner can
// have put it or changed it: a regular file owned by one of them that no one
// else may write, in folders of which the same holds, every one of them up to
// the root. A folder that others may write is accepted only when it is
// sticky, as /tmp is: there nobody may rename or remove another user's entry,
// and the entry below it is checked in its turn.
struct FileCheck {
    QByteArray file;  // the file itself, every link resolved, when it may be loaded
    QString refusal;  // why it may not, naming the check that failed; empty when it may
};

// Checks `path` (the folders it is given through, and those of the file it
// names) for a program owned by `programOwner`.
FileCheck CheckModuleFile(const QString& path, uid_t programOwner);
// The owner of the running program's file; false when the system does not
// tell.
bool ProgramOwner(uid_t& owner);
