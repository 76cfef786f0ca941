// The calculation report under the results of the three calculations that write one.
import { addResultPanel } from '../extensions';
import { ReportPanel } from './report_panel';

addResultPanel('caso', ReportPanel);
addResultPanel('encofrado', ReportPanel);
addResultPanel('sobrecarga', ReportPanel);
