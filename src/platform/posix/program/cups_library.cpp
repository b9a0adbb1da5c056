#include "platform/posix/program/cups_library.h"

#include <dlfcn.h>

namespace {

// The print library's file name, which the dynamic loader finds by itself.
#ifdef __APPLE__
constexpr char kCupsLibrary[] = "libcups.2.dylib";
#else
constexpr char kCupsLibrary[] = "libcups.so.2";
#endif

template <typename Function>
bool Bind(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

bool BindAll(void* library, CupsLibrary& cups) {
  return Bind(library, "cupsServer", cups.server) && Bind(library, "cupsUser", cups.user) &&
         Bind(library, "ippPort", cups.port) && Bind(library, "cupsLastError", cups.lastError) &&
         Bind(library, "cupsEncryption", cups.encryption) && Bind(library, "httpConnect2", cups.connect) &&
         Bind(library, "httpError", cups.error) && Bind(library, "httpClose", cups.close) &&
         Bind(library, "cupsSetPasswordCB2", cups.setPasswordCallback) &&
         Bind(library, "cupsGetNamedDest", cups.getNamedDest) &&
         Bind(library, "cupsGetOption", cups.getOption) && Bind(library, "cupsFreeDests", cups.freeDests) &&
         Bind(library, "cupsCreateJob", cups.createJob) &&
         Bind(library, "cupsStartDocument", cups.startDocument) &&
         Bind(library, "cupsWriteRequestData", cups.writeRequestData) &&
         Bind(library, "cupsFinishDocument", cups.finishDocument) &&
         Bind(library, "cupsCancelJob2", cups.cancelJob) &&
         Bind(library, "cupsCopyDestInfo", cups.copyDestInfo) &&
         Bind(library, "cupsGetDestMediaDefault", cups.getDestMediaDefault) &&
         Bind(library, "cupsFreeDestInfo", cups.freeDestInfo) &&
         Bind(library, "cupsGetJobs2", cups.getJobs) && Bind(library, "cupsFreeJobs", cups.freeJobs);
}

// libcups asks for a password on the terminal when a server wants one; that
// would wait for an answer in the middle of a menu. The program has no
// password to give, so the request fails instead (a library callback).
const char* NoPassword(const char* /*prompt*/, http_t* /*http*/, const char* /*method*/,
                       const char* /*resource*/, void* /*data*/) {
  return nullptr;
}

const CupsLibrary* Load() {
  static CupsLibrary cups;
  void* library = dlopen(kCupsLibrary, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) return nullptr;
  if (!BindAll(library, cups)) {
    dlclose(library);
    return nullptr;
  }
  cups.setPasswordCallback(NoPassword, nullptr);
  // The settings every exchange reads (client.conf, the user's name from the
  // password database), read here once: each exchange's child inherits them
  // rather than reading them again.
  cups.server();
  cups.port();
  cups.encryption();
  cups.user();
  return &cups;
}

}  // namespace

const CupsLibrary* Cups() {
  static const CupsLibrary* cups = Load();
  return cups;
}
