// The event and option the battle event dialog shows, copied into it when it opens. Its fields
// arrive with the between-fight rooms.
#pragma once

struct BattleEventInfo {};
