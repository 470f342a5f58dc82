#pragma once
// The frame's handlers of the screen's pages, registered area by area: each area's handlers
// live in Kaveo7Frame<Area>.cpp beside its registration.

#include "platform/core/ClassRegistry.h"

namespace frontpanel {

class TKaveo7Frame;

// The start pages and the start configuration.
void RegisterKaveo7FrameStartHandlers(platform::TClassBuilder<TKaveo7Frame>& frame);
// The settings pages and the mode keys' configuration.
void RegisterKaveo7FrameSettingsHandlers(platform::TClassBuilder<TKaveo7Frame>& frame);
// The standard page, the measured values, the graphs and their menus, the screen configuration.
void RegisterKaveo7FrameScreenHandlers(platform::TClassBuilder<TKaveo7Frame>& frame);
// The alarm limits, manoeuvres, calibration and the configuration pages.
void RegisterKaveo7FrameServiceHandlers(platform::TClassBuilder<TKaveo7Frame>& frame);

}  // namespace frontpanel
