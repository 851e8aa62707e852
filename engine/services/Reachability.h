#pragma once

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// Whether the internet can be reached. No network is probed: a switch that developer tools and
// tests set; reachable through the local network until told otherwise.
struct Reachability {
  static NetworkReachability internetReachability();
  static bool IsReachable();
  static void Set(NetworkReachability reachability);
};
