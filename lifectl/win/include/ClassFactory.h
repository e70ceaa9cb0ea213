#pragma once
// IClassFactory is the platform's own.
#include "WinPlatform.h"
