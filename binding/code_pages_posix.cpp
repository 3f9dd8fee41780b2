// The encodings of files on POSIX systems: libxml2 converts every encoding iconv knows there,
// the Windows code pages among them, so there is nothing to add.
#include "binding/xml.h"

void binding::xml::RegisterPlatformEncodings() {}
