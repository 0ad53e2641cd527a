/* A program that Windows 7 cannot start: it imports SHCORE.dll and a
   function that Windows 10 added. The import check must refuse it. */
#define _WIN32_WINNT 0x0A00
#include <windows.h>
#include <shellscalingapi.h>

int main(void) {
  SetProcessDpiAwareness(PROCESS_PER_MONITOR_DPI_AWARE);
  return (int)GetDpiForWindow(GetDesktopWindow());
}
