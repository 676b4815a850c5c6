// The outcome of a run, the argument of the settlement dialog; built at game over and shared with
// the dialog. Its fields arrive with the settlement.
#pragma once

struct SettlementData {};
