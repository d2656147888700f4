#include "Improvements.h"

void Improvements::Awake() { Instance = this; }
