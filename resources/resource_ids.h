// Resource identifiers shared by tavolin.rc and the program; plain numbers so
// that both the resource compiler and portable code can include this file.
#pragma once

#define IDI_TAVOLIN 1    // the program icon (window, notification area, Explorer)
#define IDB_CHARMS  101  // the charm strip drawn behind the bar's charms
