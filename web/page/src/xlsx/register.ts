// The load tables' downloads and printing under their results.
import { addResultPanel } from '../extensions';
import { TableDownloads } from './table_downloads';

addResultPanel('tabla', TableDownloads);
