#include "BuildInfo.h"
