// One past generation of the family line, a record of the player-data store, shared by the
// store and the screens that show it. Its fields arrive with the player records.
#pragma once

namespace Server {

class Genealogy {};

}  // namespace Server
