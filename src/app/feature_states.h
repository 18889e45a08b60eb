#pragma once
#include "chart/chart_parameters.h"
#include "graphics/block_state.h"
#include "graphics/line_stroke.h"
#include "print/print_effects.h"

// Every feature's state for the whole run, in one holder the Editor owns.
// Only app/ knows all the features, so only it puts their states together.
struct FeatureStates {
    BlockState block;
    ChartParameters chart;
    PrintEffects effects;
    LineStroke stroke;
};
