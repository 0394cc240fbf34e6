// The menu probe, loaded into the editor's process by the hook the driver
// installs (see probe.h). It only reads.
#include <windows.h>

#include "probe.h"

static UINT ProbeMessage() {
  static const UINT message = RegisterWindowMessageW(ProbeMessageName);
  return message;
}

// Runs in the editor's thread for every message its loops take from the queue.
extern "C" __declspec(dllexport) LRESULT CALLBACK ProbeHook(int code, WPARAM removal, LPARAM lParam) {
  const MSG* message = reinterpret_cast<const MSG*>(lParam);
  if (code == HC_ACTION && removal == PM_REMOVE && message->message == ProbeMessage()) {
    UINT state = GetMenuState(GetMenu(message->hwnd), static_cast<UINT>(message->wParam), MF_BYCOMMAND);
    PostMessageW(reinterpret_cast<HWND>(message->lParam), ProbeMessage(), message->wParam, static_cast<LPARAM>(state));
  }
  return CallNextHookEx(NULL, code, removal, lParam);
}
