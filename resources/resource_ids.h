// Resource identifiers shared by tavolin.rc and the program; plain numbers so
// that both the resource compiler and portable code can include this file.
#pragma once

#define IDI_TAVOLIN 1    // the program icon (window, notification area, Explorer)
// The charm strip drawn behind the bar's charms, at 100, 125, 150, 175 and 200 %: consecutive numbers.
#define IDB_CHARMS     101
#define IDB_CHARMS_125 102
#define IDB_CHARMS_150 103
#define IDB_CHARMS_175 104
#define IDB_CHARMS_200 105
