#pragma once

// Every general helper of Utils in one include.
#include "Quillmarsh/utils/UtilsMath.h"
#include "Quillmarsh/utils/UtilsRandom.h"
#include "Quillmarsh/utils/UtilsSceneTree.h"
#include "Quillmarsh/utils/UtilsSnapshot.h"
#include "Quillmarsh/utils/UtilsText.h"
#include "Quillmarsh/utils/UtilsTime.h"
