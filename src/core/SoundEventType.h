// When a sound's event trigger is meant to fire: at its start or at its end.
#pragma once

enum class soundEventType { OnStart = 0, OnEnd = 1 };
