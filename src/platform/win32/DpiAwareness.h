#pragma once

namespace tav {

// How the process sees display scales, as the system granted it.
enum class DpiAwareness {
    Unaware,       // the system scales the windows as bitmaps
    System,        // one DPI for every monitor, the primary's at logon
    PerMonitor,    // each monitor's own DPI; WM_DPICHANGED when it changes
    PerMonitorV2,  // the same, and the system scales the non-client parts and dialogs
};

// Asks for per-monitor awareness version 2, then version 1, then system awareness, each where the
// system has it (Windows 10 1703, 8.1, Vista), and returns what the process has then: the manifest's
// choice stands when the system already applied it. To be called before the first window.
DpiAwareness BecomeDpiAware();

// The one DPI of every monitor for a process that is not per-monitor aware, and the one the system's
// metrics are given in.
int SystemDpi();

inline bool PerMonitorAware(DpiAwareness awareness) {
    return awareness == DpiAwareness::PerMonitor || awareness == DpiAwareness::PerMonitorV2;
}

}  // namespace tav
