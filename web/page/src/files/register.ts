// Design files in the header, and the last designs on the start page.
import { addHeaderAction, addStartPanel } from '../extensions';
import { FileActions } from './file_actions';
import { RecentPanel } from './recent_panel';

addHeaderAction(FileActions);
addStartPanel(RecentPanel);
