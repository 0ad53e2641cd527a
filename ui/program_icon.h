// The program's icon for its windows: the picture that the Windows program
// file also carries (scripts/build/draw-icon.sh draws both).
#pragma once

#include <QIcon>

namespace pelrax {

// Every size drawn, so that each place takes a sharp one instead of a scaled one.
QIcon ProgramIcon();

}  // namespace pelrax
