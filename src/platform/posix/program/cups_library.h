#pragma once
// libcups, loaded at the first use of a printer: linked, its shared libraries
// would slow every start (docs/performance.md), so dlopen opens it to print.

#include <cups/cups.h>

// The few libcups functions the printer code calls; the types come from the
// library's own header.
struct CupsLibrary {
  decltype(&::cupsServer) server;
  decltype(&::cupsUser) user;
  decltype(&::ippPort) port;
  decltype(&::cupsEncryption) encryption;
  decltype(&::httpConnect2) connect;
  decltype(&::httpError) error;
  decltype(&::cupsLastError) lastError;
  decltype(&::httpClose) close;
  decltype(&::cupsSetPasswordCB2) setPasswordCallback;
  decltype(&::cupsGetNamedDest) getNamedDest;
  decltype(&::cupsGetOption) getOption;
  decltype(&::cupsFreeDests) freeDests;
  decltype(&::cupsCreateJob) createJob;
  decltype(&::cupsStartDocument) startDocument;
  decltype(&::cupsWriteRequestData) writeRequestData;
  decltype(&::cupsFinishDocument) finishDocument;
  decltype(&::cupsCancelJob2) cancelJob;
  decltype(&::cupsCopyDestInfo) copyDestInfo;
  decltype(&::cupsGetDestMediaDefault) getDestMediaDefault;
  decltype(&::cupsFreeDestInfo) freeDestInfo;
  decltype(&::cupsGetJobs2) getJobs;
  decltype(&::cupsFreeJobs) freeJobs;
};

// The loaded library, or null when libcups (libcups.so.2, on macOS
// libcups.2.dylib) or one of its functions is missing (then there is no
// printer). Loaded once; later calls are free.
const CupsLibrary* Cups();
