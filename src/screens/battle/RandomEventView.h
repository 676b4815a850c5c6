// The random-event room's view: it only marks its node; the event itself is the battle event
// dialog.
#pragma once

#include "ui/UIBaseView.h"

class RandomEventView : public UIBaseView {};
