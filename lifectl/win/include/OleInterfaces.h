#pragma once
// The component interfaces (connection points among them) are the platform's own.
#include "WinPlatform.h"
