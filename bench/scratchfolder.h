#pragma once

class QTemporaryDir;

// The program's own folder for the files it makes, /tmp/<program>-XXXXXX (under /tmp, which on
// this machine is on the disk), removed when the program ends; made on first use, once the
// application object exists. A folder that cannot be made ends the program.
const QTemporaryDir &scratchFolder();
