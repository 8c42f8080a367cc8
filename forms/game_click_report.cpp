#include "forms/game_click_report.h"

#include "forms/game_requests.h"

const GameClickReport kInstallClickReport{"14", "click_launch_download_game", "install", "install"};

void SendGameClickReport(GameRequests& requests, const GameClickReport& report) {
  requests.ReportLauncherDetail(report.actionId);
  requests.ReportActivity(report.eventName);
  requests.ReportUiClick("click_button", report.action);
  requests.ReportLauncherEvent(report.step);
}
