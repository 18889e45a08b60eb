/*
 * Builds the Editor around one heap-held FeatureStates whose parts its reference members name, and
 * resets those parts to launch values.
 */
#include "app/feature_states.h"

#include "core/editor.h"

Editor::Editor(Console& console, FileServices& files, Printer& printer)
    : console(console),
      files(files),
      printer(printer),
      features(std::make_unique<FeatureStates>()),
      block(features->block),
      chart(features->chart),
      effects(features->effects),
      stroke(features->stroke) {}

Editor::~Editor() = default;

// The stroke is left as it is.
void resetFeatureStatesToLaunch(FeatureStates& features) {
    features.block = BlockState{};
    features.chart = ChartParameters{};
    features.effects = PrintEffects{};
}
