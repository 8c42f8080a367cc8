// Fixed telemetry inputs and the exact event texts they give, shared by the builder tests and
// the tests that send the events to a loopback server.
#pragma once

#include <string>

#include "launcher/telemetry_inputs.h"

inline TelemetryInputs FixedTelemetryInputs() {
  TelemetryInputs in;
  in.utcDate = "2026-03-04";
  in.utcTime = "05:06:07";
  in.unixSeconds = 1772600767;
  in.deviceId = "PC0116062046200";
  in.machineGuid = "5a1f-guid";
  in.gid = "cn_official";
  in.localGameVersion = "1_2_3";
  in.targetGameVersion = "1_2_4";
  in.remoteVersion = "1_2_5";
  in.languageCode = "zh_CN";
  in.gamePath = "/home/u/\xe6\xb8\xb8\xe6\x88\x8f";  // "游戏" in UTF-8
  in.downloadSpeed = 250;
  in.launcherDir = "/opt/launcher/";
  in.localIp = "192.0.2.7";
  in.systemLanguage = "en_US";
  in.productName = "Debian GNU/Linux 12";
  in.cpuName = "Vendor CPU @ 3.0GHz & more";
  in.systemVersion = "6.1.0";
  in.country = "CN";
  in.freeBytes = 53687091200;  // 50 GiB
  in.minSpeed = 100000000000;  // the reset value: nothing measured yet
  in.maxSpeed = 3145728;       // 3 MiB/s
  in.slowestPath = "update/a.dat";
  return in;
}

inline const std::string kExpectedUiClick =
    R"({"action":"install","event_date":"2026-03-04","event_time":"2026-03-04 05:06:07",)"
    R"("game_id":"10043","log_type":"tzvanepcstarteruiclick","pc_id":"PC0116062046200",)"
    R"("uitype":"Click_Button"})";

inline const std::string kExpectedLauncherDetail =
    R"({"action_id":"15","channel":"cn_official","country":"CN","cpu":"Vendor CPU @ 3.0GHz & more",)"
    R"("download_game_version":"1_2_4","download_time":"42","event_date":"2026-03-04",)"
    R"("event_time":"2026-03-04 05:06:07","game_id":"10043","game_version":"1_2_3",)"
    R"("highest_speed":"3.000","idfa":"5a1f-guid","language":"zh_CN",)"
    R"("log_type":"tzvanepclauncherdetail","lowest_speed":"95367.430",)"
    R"("lowest_speed_location":"update/a.dat","machine_guid":"5a1f-guid","size":"1.500",)"
    R"("speed":"2.250","system_type":"win","system_ver":"6.1.0"})";

inline const std::string kExpectedLauncherEvent =
    "{\"action_type\":\"pause\",\"download_game_version\":\"1_2_5\",\"event_date\":\"2026-03-04\","
    "\"event_time\":\"2026-03-04 05:06:07\",\"game_id\":\"10043\",\"game_version\":\"1_2_3\","
    "\"highest_speed\":\"3.000\",\"install_game_path\":\"/home/u/\xe6\xb8\xb8\xe6\x88\x8f\","
    "\"install_launcher_path\":\"/opt/launcher/\",\"ip\":\"192.0.2.7\",\"language\":\"zh_CN\","
    "\"left_capacity\":\"50.000\",\"limit_speed\":\"250\",\"log_type\":\"tzvanepclauncher\","
    "\"lowest_speed\":\"95367.430\",\"lowest_speed_location\":\"update/a.dat\","
    "\"pc_id\":\"PC0116062046200\",\"print_info\":\"\",\"size\":\"1.500\",\"speed\":\"2.250\","
    "\"step\":\"\",\"system\":\"Debian GNU/Linux 12\",\"system_language\":\"en_US\"}";

inline const std::string kExpectedSettingEvent =
    R"({"close_set":"1","event_date":"2026-03-04","event_time":"2026-03-04 05:06:07",)"
    R"("game_id":"10043","if_autostart":"0","install_speed_limit":"300","language":"zh_CN",)"
    R"("log_type":"tzvanepcstartersetting","pc_id":"PC0116062046200",)"
    R"("pre_install_speed_limit":"0"})";

inline const std::string kExpectedActivity =
    "activity_kind=pc_starter&uuid=5a1f-guid&gid=cn_official&app_version=1_2_3"
    "&app_id=com.veltorgames.tav.pc.cn&app_name=com.veltorgames.tav.pc.cn"
    "&package_name=com.veltorgames.tav.pc.cn&created_at=1772600767&store=pc&game_id=10043"
    "&ip_address=192.0.2.7&language=zh_CN&os_version=6.1.0&event_name=click_launch_pause_game"
    "&event_value1=2.250&event_value2=1.500&event_value3=42"
    "&cpu_type=Vendor%20CPU%20%40%203.0GHz%20%26%20more";
