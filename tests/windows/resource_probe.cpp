// Prints what Windows reads from a program file's resources, through the
// same calls that Explorer's Properties and icon use: the version strings,
// the fixed version numbers, and the sizes in the first icon group.
//   resource_probe PROGRAM.exe
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The first call only measures and the second fills a buffer of that size. The lengths are
// explicit, so no terminator is counted or written, and empty text gives an empty string.
std::string Utf8(const std::wstring& text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size,
                      nullptr, nullptr);
  return bytes;
}

// Looks the name up under the block for one language and code page, such as 040904B0. A missing or
// empty entry gives "(none)".
std::wstring VersionString(const std::vector<BYTE>& info, const std::wstring& block,
                           const wchar_t* name) {
  void* value = nullptr;
  UINT length = 0;
  const std::wstring path = L"\\StringFileInfo\\" + block + L"\\" + name;
  if (!VerQueryValueW(info.data(), path.c_str(), &value, &length) || length == 0) return L"(none)";
  // The length counts the terminating null, so "1.14" comes back as 5 and 4 characters are kept.
  return std::wstring(static_cast<const wchar_t*>(value), length - 1);
}

std::wstring Numbers(DWORD high, DWORD low) {
  return std::to_wstring(HIWORD(high)) + L"." + std::to_wstring(LOWORD(high)) + L"." +
         std::to_wstring(HIWORD(low)) + L"." + std::to_wstring(LOWORD(low));
}

// The version resource, as Properties → Details shows it.
std::wstring VersionLines(const wchar_t* program) {
  DWORD handle = 0;
  const DWORD size = GetFileVersionInfoSizeW(program, &handle);
  if (size == 0) return L"version: (none)\n";
  std::vector<BYTE> info(size);
  if (!GetFileVersionInfoW(program, 0, size, info.data())) return L"version: (unreadable)\n";

  // The first language and code page that the file names.
  struct Translation {
    WORD language;
    WORD codePage;
  };
  void* value = nullptr;
  UINT length = 0;
  // The pointers that VerQueryValueW returns point into info, so info must outlive every use of
  // value.
  if (!VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation", &value, &length) ||
      length < sizeof(Translation))
    return L"version: (no translation)\n";
  const auto* translation = static_cast<const Translation*>(value);
  // Room for eight hex digits and the terminator. The digits must be zero-padded to match the
  // block's name: 0x0409 and 0x04B0 give "040904B0".
  wchar_t block[9];
  swprintf(block, 9, L"%04X%04X", translation->language, translation->codePage);

  std::wstring lines = L"translation: " + std::wstring(block) + L"\n";
  for (const wchar_t* name : {L"FileDescription", L"ProductName", L"FileVersion", L"ProductVersion",
                              L"LegalCopyright", L"OriginalFilename"})
    lines += std::wstring(name) + L": " + VersionString(info, block, name) + L"\n";

  // The root block holds the binary numbers, which are stored apart from the strings above and may
  // differ from them.
  if (VerQueryValueW(info.data(), L"\\", &value, &length) && length >= sizeof(VS_FIXEDFILEINFO)) {
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
    lines +=
        L"file version numbers: " + Numbers(fixed->dwFileVersionMS, fixed->dwFileVersionLS) + L"\n";
    lines += L"product version numbers: " +
             Numbers(fixed->dwProductVersionMS, fixed->dwProductVersionLS) + L"\n";
  }
  return lines;
}

// One entry of an icon group as it is stored in the file.
#pragma pack(push, 2)
struct IconGroupEntry {
  BYTE width;
  BYTE height;
  BYTE colorCount;
  BYTE reserved;
  WORD planes;
  WORD bitCount;
  DWORD bytes;
  // With packing of 2 an entry takes 14 bytes. Default alignment would pad it to 16, and every
  // entry after the first would be read from the wrong offset.
  WORD id;
};
#pragma pack(pop)

// A resource's name is a number or text; text lives only during the call.
struct ResourceName {
  ULONG_PTR number = 0;
  std::wstring text;
  // For a text name the pointer leads into this object, so it holds only while the object lives
  // unchanged.
  LPCWSTR Pointer() const {
    return text.empty() ? reinterpret_cast<LPCWSTR>(number) : text.c_str();
  }
};

BOOL CALLBACK TakeFirstName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR found) {
  auto* first = reinterpret_cast<ResourceName*>(found);
  const auto value = reinterpret_cast<ULONG_PTR>(name);
  // Windows passes a numeric name as a pointer whose bits above the low 16 are zero; anything else
  // points to text.
  if (value >> 16 == 0)
    first->number = value;
  else
    first->text = name;
  // Stops the enumeration after one name. EnumResourceNamesW then reports failure too, so the
  // caller looks at what was stored, not at the result.
  return FALSE;
}

// The pixel sizes of the first icon group: the one Explorer shows.
std::wstring IconLine(const wchar_t* program) {
  HMODULE module =
      LoadLibraryExW(program, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  if (module == nullptr) return L"icon: (unreadable)\n";
  const auto groupIconType = reinterpret_cast<LPCWSTR>(static_cast<ULONG_PTR>(14));
  ResourceName first;
  EnumResourceNamesW(module, groupIconType, TakeFirstName, reinterpret_cast<LONG_PTR>(&first));
  std::wstring line = L"icon:";
  // A number of 0 with empty text means that the callback was never reached: there is no icon
  // group.
  HRSRC resource = first.number != 0 || !first.text.empty()
                       ? FindResourceW(module, first.Pointer(), groupIconType)
                       : nullptr;
  if (resource == nullptr) {
    line += L" (none)";
  } else {
    const auto* group = static_cast<const BYTE*>(LockResource(LoadResource(module, resource)));
    WORD count = 0;
    // The group starts with three WORDs, the count being the third, at offset 4; the entries
    // follow from offset 6.
    memcpy(&count, group + 4, sizeof count);
    for (WORD i = 0; i < count; ++i) {
      IconGroupEntry entry;
      memcpy(&entry, group + 6 + i * sizeof entry, sizeof entry);
      // A byte cannot hold 256, so the format stores that width as 0.
      line += L" " + std::to_wstring(entry.width == 0 ? 256 : entry.width);
    }
  }
  // The group's bytes belong to the mapped module, so it is released only after the sizes are in
  // line.
  FreeLibrary(module);
  return line + L"\n";
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
  if (argc != 2) {
    std::fputs("usage: resource_probe PROGRAM.exe\n", stderr);
    return 2;
  }
  const std::string out = Utf8(VersionLines(argv[1]) + IconLine(argv[1]));
  // In text mode the C runtime would write each "\n" as "\r\n".
  _setmode(_fileno(stdout), _O_BINARY);
  std::fwrite(out.data(), 1, out.size(), stdout);
  return 0;
}
