/*
 * Holds one process-wide reachability value that starts as local network and changes only through
 * Set; the queries just read it.
 */
#include "engine/services/Reachability.h"

namespace {
NetworkReachability g_reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
}

NetworkReachability Reachability::internetReachability() { return g_reachability; }
bool Reachability::IsReachable() { return g_reachability != NetworkReachability::NotReachable; }
void Reachability::Set(NetworkReachability reachability) { g_reachability = reachability; }
