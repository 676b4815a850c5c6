// The reward the reward dialog shows: built by the caller and read by the dialog while it shows.
// Its fields arrive with the reward dialog.
#pragma once

struct GetGoodsData {};
