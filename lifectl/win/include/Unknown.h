#pragma once
// IUnknown is the platform's own.
#include "WinPlatform.h"
