#pragma once

// Screen readers announce the program's two windows as windows: plain top-level widgets
// would otherwise be reported as mere fillers.
namespace WindowAccessibility {

// Installs the accessibility factory for the program's windows; calling it again is harmless.
void install();

} // namespace WindowAccessibility
