#pragma once
// Test diagrams are wired with the placement helpers the example diagrams are drawn with:
// Relie<T> (a wire or a voltage arrow between two terminals), Fil, Fleche, Pose…
#include "pose.h"
