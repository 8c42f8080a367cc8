/*
 * Spreads one click report over the four telemetry calls of GameRequests, adding the fixed
 * "click_button" type.
 */
#include "forms/game_click_report.h"

#include "forms/game_requests.h"

void SendGameClickReport(GameRequests& requests, const GameClickReport& report) {
  requests.ReportLauncherDetail(report.actionId);
  requests.ReportActivity(report.eventName);
  requests.ReportUiClick("click_button", report.action);
  requests.ReportLauncherEvent(report.step);
}
